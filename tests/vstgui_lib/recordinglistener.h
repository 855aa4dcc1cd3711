// A control listener that writes down what it hears, for the VSTGUI layer's tests.
#pragma once

#include "vstgui/lib/controls/ccontrol.h"

#include <string>
#include <vector>

struct RecordingListener : VSTGUI::IControlListener
{
	void valueChanged (VSTGUI::CControl* control) override
	{
		calls.push_back ("value");
		values.push_back (control->getValue ());
	}
	void controlBeginEdit (VSTGUI::CControl*) override { calls.push_back ("begin"); }
	void controlEndEdit (VSTGUI::CControl*) override { calls.push_back ("end"); }
	void controlTagWillChange (VSTGUI::CControl*) override { calls.push_back ("tag-will"); }
	void controlTagDidChange (VSTGUI::CControl*) override { calls.push_back ("tag-did"); }

	std::vector<std::string> calls;
	std::vector<float> values;
};
