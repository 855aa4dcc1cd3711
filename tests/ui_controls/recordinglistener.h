#pragma once

#include "vstgui/lib/controls/ccontrol.h"

#include <cstdio>
#include <string>

namespace Zemlo::Testing {

/** Writes what a control tells its listener as one line: "begin", "changed:<value>" and "end",
    separated by blanks, so that a test compares a whole edit gesture at once. */
class RecordingListener : public VSTGUI::IControlListener
{
public:
	void valueChanged (VSTGUI::CControl* control) override
	{
		char text[48];
		std::snprintf (text, sizeof (text), "changed:%g", static_cast<double> (control->getValue ()));
		add (text);
	}
	void controlBeginEdit (VSTGUI::CControl*) override { add ("begin"); }
	void controlEndEdit (VSTGUI::CControl*) override { add ("end"); }

	const std::string& trace () const { return log; }
	void clear () { log.clear (); }

private:
	void add (const std::string& entry) { log += log.empty () ? entry : " " + entry; }

	std::string log;
};

} // namespace Zemlo::Testing
