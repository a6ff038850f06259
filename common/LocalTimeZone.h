#pragma once

// With no TZ variable set, the GNU C library looks at the system's time zone file again on every
// conversion of a local time. Opening an archive converts the time stamp of every entry, so a
// route archive of 20,000 entries spent most of its opening time there (60 of 80 ms). Naming the
// system's own zone file once makes the library load it once; the times stay the same.
// Call at the start of main, before any other thread runs: it changes the environment.
void loadLocalTimeZoneOnce();
