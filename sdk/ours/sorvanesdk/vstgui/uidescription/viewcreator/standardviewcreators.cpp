/*
 * Builds the five standard creators as function-local statics on the first call and returns the
 * same array of pointers to them on every call; C++ makes that first initialisation thread-safe.
 */
#include "sorvanesdk/vstgui/uidescription/viewcreator/standardviewcreators.h"

#include "vstgui/uidescription/viewcreator/animknobcreator.h"
#include "vstgui/uidescription/viewcreator/controlcreator.h"
#include "sorvanesdk/vstgui/uidescription/viewcreator/knobbasecreator.h"
#include "vstgui/uidescription/viewcreator/viewcontainercreator.h"
#include "vstgui/uidescription/viewcreator/viewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {

const std::array<const IViewCreator*, 5>& standardViewCreators ()
{
	static const ViewCreator view;
	static const ViewContainerCreator viewContainer;
	static const ControlCreator control;
	static const KnobBaseCreator knobBase;
	static const AnimKnobCreator animKnob;
	// KnobBaseCreator comes after ControlCreator, the base view it names.
	static const std::array<const IViewCreator*, 5> creators {&view, &viewContainer, &control,
	                                                          &knobBase, &animKnob};
	return creators;
}

} // UIViewCreator
} // VSTGUI
