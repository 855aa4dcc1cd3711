#pragma once

#include "vstgui/uidescription/iviewcreator.h"

#include <cstddef>
#include <string>

namespace Zemlo {

/** One attribute of a view creator: its name and the type it reports. */
struct AttributeEntry
{
    const std::string* name;
    VSTGUI::IViewCreator::AttrType type;
};

/** Appends the names of the table, in its order, after the names already in the list. */
template <size_t Size>
bool appendAttributeNames(const AttributeEntry (&table)[Size], VSTGUI::IViewCreator::StringList& names)
{
    for (const auto& entry : table)
        names.emplace_back(*entry.name);
    return true;
}

/** The type of name in the table (matched byte for byte), kUnknownType for other names. */
template <size_t Size>
VSTGUI::IViewCreator::AttrType attributeTypeOf(const AttributeEntry (&table)[Size], const std::string& name)
{
    for (const auto& entry : table) {
        if (*entry.name == name)
            return entry.type;
    }
    return VSTGUI::IViewCreator::kUnknownType;
}

} // namespace Zemlo
