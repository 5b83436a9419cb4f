// Any bytes as an old SQLite settings file and its log: the reader refuses or reads them,
// never crashing, looping or reading out of bounds; what it reads are keys with values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/settings/SqliteFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // A log beside the file in half the runs; the file is the rest of the bytes.
    const std::string log = in.ConsumeBool() ? in.ConsumeRandomLengthString(1 << 17) : std::string();
    const std::string file = in.ConsumeRemainingBytesAsString();
    std::string why;
    if (!platform::ReadSqliteSettingsFile(file, log, why) && why.empty()) __builtin_trap();
    return 0;
}
