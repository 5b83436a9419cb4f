#include "app/AppIdentity.h"

void NameDataFolder() { platform::SetDataFolderNames({"DonutDrop", "DonutDrop"}); }
