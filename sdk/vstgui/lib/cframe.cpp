#include "cframe.h"

namespace VSTGUI {

int32_t CFrame::kDefaultKnobMode = kCircularMode;

CFrame::CFrame (const CRect& size, VSTGUIEditorInterface* editor)
: CViewContainer (size), editor (editor)
{
	setParentFrame (this);
}

int32_t CFrame::getKnobMode () const
{
	if (editor)
	{
		const int32_t mode = editor->getKnobMode ();
		if (mode != -1)
			return mode;
	}
	return kDefaultKnobMode;
}

bool CFrame::attached (CView* parent)
{
	(void)parent;
	return CViewContainer::attached (nullptr);
}

void CFrame::invalidRect (const CRect& rect)
{
	// Until the frame is attached nothing is on screen; attaching shows everything.
	if (!isAttached ())
		return;
	CRect inWindow = toParentCoordinates (rect);
	inWindow.bound (getViewSize ());
	invalidArea.unite (inWindow);
}

bool CFrame::popupOptionMenu (COptionMenu* menu, const CPoint& where,
                              const std::function<void (COptionMenu*)>& done)
{
	(void)menu;
	(void)where;
	(void)done;
	return false;
}

} // namespace VSTGUI
