/*
 * Stands in for a VSTGUI UI description in view tests and answers only questions about bitmaps.
 * add registers a bitmap under a name. getBitmap and lookupBitmapName map between names and
 * bitmaps, and collectBitmapNames lists the names. Every other query reports nothing found. The
 * map holds one reference to each bitmap, so the pointers it hands out stay valid while their
 * entry does.
 */
#pragma once

#include "vstgui/lib/cbitmap.h"
#include "vstgui/uidescription/iuidescription.h"

#include <map>
#include <string>

namespace Zemlo::Testing {

/** A UI description that only holds bitmaps by name: what the view creators ask of one. */
class BitmapDescription : public VSTGUI::IUIDescription
{
public:
    /** Adds a bitmap of the given size under name and answers it. */
    VSTGUI::CBitmap* add(const std::string& name, VSTGUI::CCoord width = 10, VSTGUI::CCoord height = 10)
    {
        // Adding under a name that is already taken replaces that bitmap, and the map releases its
        // reference to the old one.
        auto& slot = bitmaps[name];
        slot = VSTGUI::makeOwned<VSTGUI::CBitmap>(width, height);
        return slot;
    }

    VSTGUI::CBitmap* getBitmap(VSTGUI::UTF8StringPtr name) const override
    {
        auto it = bitmaps.find(name);
        // Hands out a raw pointer and takes no reference, so the map keeps ownership; an unknown
        // name gives null.
        return it == bitmaps.end() ? nullptr : it->second.get();
    }
    VSTGUI::UTF8StringPtr lookupBitmapName(const VSTGUI::CBitmap* bitmap) const override
    {
        // A linear search by pointer identity; the returned name points into the map's key.
        for (const auto& [name, held] : bitmaps) {
            if (held == bitmap)
                return name.c_str();
        }
        return nullptr;
    }

    // The remaining queries all report nothing: null, false, -1, or a list left untouched.
    VSTGUI::CView* createView(VSTGUI::UTF8StringPtr, VSTGUI::IController*) const override { return nullptr; }
    bool getColor(VSTGUI::UTF8StringPtr, VSTGUI::CColor&) const override { return false; }
    const VSTGUI::UIAttributes* getFontAttributes(VSTGUI::UTF8StringPtr) const override { return nullptr; }
    int32_t getTagForName(VSTGUI::UTF8StringPtr) const override { return -1; }
    VSTGUI::IControlListener* getControlListener(VSTGUI::UTF8StringPtr) const override { return nullptr; }
    VSTGUI::IController* getController() const override { return nullptr; }
    const VSTGUI::IViewFactory* getViewFactory() const override { return nullptr; }
    VSTGUI::UTF8StringPtr lookupColorName(const VSTGUI::CColor&) const override { return nullptr; }
    VSTGUI::UTF8StringPtr lookupControlTagName(const int32_t) const override { return nullptr; }
    bool getBitmapFrameCount(VSTGUI::UTF8StringPtr, int32_t&) const override { return false; }
    void collectTemplateViewNames(std::list<const std::string*>&) const override {}
    void collectColorNames(std::list<const std::string*>&) const override {}
    void collectFontNames(std::list<const std::string*>&) const override {}
    void collectBitmapNames(std::list<const std::string*>& names) const override
    {
        // The pointers refer to the map's own keys, in the map's sorted order, and no entry is
        // ever erased, so they stay valid while the description lives.
        for (const auto& entry : bitmaps)
            names.push_back(&entry.first);
    }
    void collectControlTagNames(std::list<const std::string*>&) const override {}

private:
    // One shared reference per name, taken when the bitmap is created in add.
    std::map<std::string, VSTGUI::SharedPointer<VSTGUI::CBitmap>> bitmaps;
};

} // namespace Zemlo::Testing
