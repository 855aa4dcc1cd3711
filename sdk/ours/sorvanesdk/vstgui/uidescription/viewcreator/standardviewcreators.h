#pragma once

#include "vstgui/uidescription/iviewcreator.h"

#include <array>

namespace VSTGUI {
namespace UIViewCreator {

/** VSTGUI's own creators, which the view factory registers before anything else. They live
 *  until the module unloads. */
const std::array<const IViewCreator*, 5>& standardViewCreators ();

} // UIViewCreator
} // VSTGUI
