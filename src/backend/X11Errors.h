#pragma once

namespace orvanta {

// Keeps the program running through the X errors that a race with the window manager brings, as toolkits do.
// A window manager that starts with the program takes, frames and maps the window while SDL works on it, and
// a request about the window then fails: Xlib's own handler would end the program for that. Such an error is
// logged once for each request and error code and passed over. A connection to the display that is lost still
// ends the program, with a line that says so.
//
// The handlers are the process's own. SDL puts in one of its own as its video starts, which hands what it
// does not want on to the one that was in force: so this comes before SDL's video starts, and again once the
// window is made, in case SDL left another one in force.
void PassOverX11Errors();

}  // namespace orvanta
