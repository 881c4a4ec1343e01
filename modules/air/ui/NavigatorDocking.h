#pragma once
// A data form of the air module run docked in the enterprise navigator: the navigator gets the
// module's context, the form shows in its panel without its second tool bar and year label, and the
// form opens the data of every enterprise the navigator opens. The form is freed afterwards.

#include <QString>
#include <functional>

class TKvForm;
class TRFormObj;
class TVestraForm;

// OpenEnterprise: the form's data for the enterprise the navigator opened.
void RunDockedInNavigator(TKvForm* form, const std::function<void(const QString& enterprise)>& openEnterprise);
// As above for any window: the caller hides what the window shows only undocked. Prepare sees the
// navigator's settings before it shows; OpenBase runs for every enterprise the navigator opens.
void RunWindowDockedInNavigator(TVestraForm* form, const std::function<void(TRFormObj& navigator)>& prepare,
                                const std::function<void(TRFormObj& navigator)>& openBase);
