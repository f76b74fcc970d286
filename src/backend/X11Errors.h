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

// Xlib tells a lost display to its handler, but the graphics driver makes some requests on SDL's connection
// round Xlib, and takes the answer that a lost display leaves out for one that came: it crashes. So the
// display is watched through a connection of our own, which nothing reads; a crash, or a write to the closed
// connection, while the display is gone ends the program as the handler would, with status 1 and the same
// line, on whichever thread it comes. Any other crash goes on as it would have. Call it once SDL's video runs
// on X, before the driver loads; again does nothing. False when the display cannot be reached.
bool WatchX11Display();
// Whether the watched display has gone, or goes within a moment: a failure that it brings may come first.
bool IsX11DisplayLost();
// Ends the program for the watched display's loss, as Xlib's handler would.
[[noreturn]] void LoseX11Display();

}  // namespace orvanta
