// A second copy's call to the running one, on a private session bus: the running copy hears it
// and answers; a name nobody holds answers at once that no one is there; without a bus there is
// nobody to ask. Copies of other folders have names of their own.
#include "platform/notifications/desktop/InstanceBus.h"

#include "PrivateSessionBus.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ob {
namespace {

using namespace std::chrono_literals;

TEST(InstanceBus, NamesDifferByFolderAndAreValidBusNames) {
    const std::string a = InstanceBus::busName("803_1a2b");
    EXPECT_NE(a, InstanceBus::busName("803_1a2c"));
    EXPECT_EQ(a, InstanceBus::busName("803_1a2b"));
    for (const std::string& name : {a, InstanceBus::busName("9.x-y/z")})
        EXPECT_TRUE(sd_bus_service_name_is_valid(name.c_str())) << name;
}

TEST(InstanceBus, TheRunningCopyHearsTheSecondOneAndAnswers) {
    test::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << bus.error();
    const std::string name = InstanceBus::busName("803_1a2b");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        // The running copy's frames, bounded: it exits 0 once it was asked to come forward.
        std::string error;
        auto instance = InstanceBus::serve(name, error);
        if (!instance) _exit(2);
        bool announced = false;
        for (int frame = 0; frame < 20'000; ++frame) {
            instance->process();
            if (instance->takeActivation()) _exit(0);
            if (!announced && frame > 10) {
                announced = write(ready[1], "r", 1) == 1;
            }
            usleep(500);
        }
        _exit(1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    std::string error;
    InstanceBus::Answer answer = InstanceBus::Answer::NoAnswer;
    // The name is taken a moment after the running copy starts.
    for (int attempt = 0; attempt < 100 && answer != InstanceBus::Answer::Activated; ++attempt) {
        answer = InstanceBus::activate(name, 3000ms, error);
        if (answer != InstanceBus::Answer::Activated) usleep(10'000);
    }
    EXPECT_EQ(answer, InstanceBus::Answer::Activated) << error;
    int status = 0;
    ASSERT_EQ(waitpid(running, &status, 0), running);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the running copy heard the call";
    close(ready[0]);
    close(ready[1]);
}

TEST(InstanceBus, NobodyOnTheNameOrNoBusAnswersAtOnce) {
    {
        test::PrivateSessionBus bus;
        if (!bus.running()) GTEST_SKIP() << bus.error();
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(InstanceBus::activate(InstanceBus::busName("1_2"), 3000ms, error),
                  InstanceBus::Answer::NoAnswer);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms) << "no waiting for a name nobody holds";
        EXPECT_NE(error.find("ServiceUnknown"), std::string::npos) << error;
    }
    test::NoSessionBus noBus;
    std::string error;
    EXPECT_EQ(InstanceBus::activate(InstanceBus::busName("1_2"), 3000ms, error), InstanceBus::Answer::NoBus);
}

} // namespace
} // namespace ob
