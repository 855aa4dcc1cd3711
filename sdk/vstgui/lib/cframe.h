// The root container of an editor window.
//
// Kept small here: the window, zoom, mouse observers and event dispatch belong to the editor
// support, which extends this class. What the views need now is the knob mode and a root for
// invalidation.
#pragma once

#include "cviewcontainer.h"

#include <functional>

namespace VSTGUI {

/** What a frame asks of the editor that owns it. */
class VSTGUIEditorInterface
{
public:
	virtual ~VSTGUIEditorInterface () noexcept = default;
	/** The knob mode the editor wants, or -1 for the frame's default. */
	virtual int32_t getKnobMode () const { return -1; }
};

class CFrame : public CViewContainer
{
public:
	CFrame (const CRect& size, VSTGUIEditorInterface* editor);

	/** The knob mode for frames whose editor has none (or that have no editor). */
	static int32_t kDefaultKnobMode;
	/** The editor's knob mode, or kDefaultKnobMode when there is no editor or it answers -1. */
	int32_t getKnobMode () const;
	VSTGUIEditorInterface* getEditor () const { return editor; }

	/** The frame is the root of its tree: it has no parent view whatever parent it is given. */
	bool attached (CView* parent) override;
	/** While attached, collects rect (in the frame's content coordinates) as an area to repaint,
	    in window coordinates. */
	void invalidRect (const CRect& rect) override;
	/** The window area waiting for a repaint since the last clearInvalidRect. */
	const CRect& getInvalidRect () const { return invalidArea; }
	void clearInvalidRect () { invalidArea = CRect (); }

	/** Shows menu at where (frame coordinates) through the platform; done runs once the user
	    has chosen (the platform reports the choice with COptionMenu::setPopupResult). Without a
	    platform that shows menus the answer is false and nothing is shown. */
	virtual bool popupOptionMenu (COptionMenu* menu, const CPoint& where,
	                              const std::function<void (COptionMenu*)>& done);

	CLASS_METHODS_NOCOPY (CFrame, CViewContainer)

private:
	VSTGUIEditorInterface* editor;
	CRect invalidArea;
};

} // namespace VSTGUI
