// A control listener that writes down what it hears, in order.
#pragma once

#include "vstgui/lib/controls/ccontrol.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Zemlo::Testing {

class RecordingListener : public VSTGUI::IControlListener
{
public:
    void valueChanged(VSTGUI::CControl* control) override
    {
        calls.push_back("value");
        values.push_back(control->getValue());
    }
    void controlBeginEdit(VSTGUI::CControl*) override { calls.push_back("begin"); }
    void controlEndEdit(VSTGUI::CControl*) override { calls.push_back("end"); }
    void controlTagWillChange(VSTGUI::CControl*) override { calls.push_back("tag-will"); }
    void controlTagDidChange(VSTGUI::CControl*) override { calls.push_back("tag-did"); }

    /** Everything heard as one line, each value change as "changed:<value>", separated by blanks,
        so that a test compares a whole edit gesture at once: "begin changed:0.5 end". */
    std::string trace() const
    {
        std::string line;
        auto value = values.begin();
        for (const std::string& call : calls) {
            if (!line.empty())
                line += ' ';
            line += call == "value" ? changedText(*value++) : call;
        }
        return line;
    }

    void clear()
    {
        calls.clear();
        values.clear();
    }

    /** "begin", "value", "end", "tag-will" and "tag-did", as heard. */
    std::vector<std::string> calls;
    /** The control's value at each "value". */
    std::vector<float> values;

private:
    static std::string changedText(float value)
    {
        char text[48];
        std::snprintf(text, sizeof(text), "changed:%g", static_cast<double>(value));
        return text;
    }
};

} // namespace Zemlo::Testing
