// The wire menu: selects the magnet-wire gauge from the wire list on the
// right, updating the results and the list's colouring on every move.
#pragma once

namespace kestravo {

void runWireMenu();

}  // namespace kestravo
