// Names a resource (a bitmap file) by name or by number.
#pragma once

#include "vstguibase.h"

#include <string>

namespace VSTGUI {

class CResourceDescription
{
public:
	enum Type : uint32_t
	{
		kIntegerType,
		kStringType,
		kUnknownType
	};

	CResourceDescription () = default;
	CResourceDescription (int32_t id) : type (kIntegerType), id (id) {}
	CResourceDescription (UTF8StringPtr name) : type (name ? kStringType : kUnknownType), name (name ? name : "") {}

	Type type {kUnknownType};
	int32_t id {0};
	std::string name;
};

} // namespace VSTGUI
