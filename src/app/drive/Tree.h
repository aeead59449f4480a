#pragma once
// The `tree` command's listing: every active object below the roots (or below one object), one a
// line, indented by depth, with its components (a disabled one marked with '-'), the text it shows
// and where a tap on it lands. Journeys print it to find the names to tap.

#include <iosfwd>

namespace tartlet {
class Graphics;
class Object;
}  // namespace tartlet

namespace tartlet::drive {

class Targets;

void PrintTree(const Object& root, const Graphics& graphics, std::ostream& out, int depth = 0);
/// Both scenes: the active one, then the objects kept across loads.
void PrintTree(const Targets& targets, const Graphics& graphics, std::ostream& out);

}  // namespace tartlet::drive
