// The menu commands of the data exchange with the sibling program: "ｴｸｽﾎﾟｰﾄ(&E)..." runs the
// export dialog, "ｲﾝﾎﾟｰﾄ(&I)..." the import dialog on the frame's document.
#pragma once

namespace vek {

// Installs the handlers of the export and import commands.
void InstallExchangeCommands();

}  // namespace vek
