#pragma once
// The user's regional settings as Qt's system locale reads them: LC_TIME, LC_NUMERIC and
// LC_MONETARY each from the environment (LC_ALL over each, LANG under each), with the CLDR data
// Qt carries for that locale.

#include "platform/os/Locale.h"

namespace os::linux_ {

class SystemLocale final : public Locale {
  public:
    RegionalSettings Read() override;
};

}  // namespace os::linux_
