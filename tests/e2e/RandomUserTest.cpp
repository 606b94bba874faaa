#include "e2e/RandomUser.h"

namespace {

/// PELMORA_SEED and PELMORA_COMMANDS choose another run. An odd seed starts with top-level views.
TEST_F(RandomUser, NeitherBreaksTheProgramNorLosesARecording)
{
    constexpr int shortRun = 300;
    const int wanted = qEnvironmentVariableIntValue("PELMORA_COMMANDS");
    const int count = wanted > 0 ? wanted : shortRun;
    std::printf("PELMORA_SEED=%u PELMORA_COMMANDS=%d\n", seed, count);

    for (int done = 0; done < count && !HasFailure(); ++done)
        step();
    quit();
    std::printf("%d recordings were kept.\n", keptRecordings());
}

} // namespace
