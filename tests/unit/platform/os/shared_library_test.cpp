// A library opened when first used: its functions are found by name and
// called as the header declares them; a library or a function that is not
// there is said, by name, instead of ending the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/os/shared_library.h"

namespace pf = kestravo::platform;

namespace {

TEST(SharedLibrary, FindsFunctionsByNameAndSaysWhatIsMissing) {
    pf::SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.loaded());
    const auto cosine = maths.function<double (*)(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(maths.failure(), "");

    EXPECT_EQ(maths.function<void (*)()>("no_such_function_here"), nullptr);
    EXPECT_EQ(maths.failure(), "libm.so.6 has no no_such_function_here");

    pf::SharedLibrary missing("libkestravo-not-there.so.9");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.failure().rfind("cannot load libkestravo-not-there.so.9", 0), 0u) << missing.failure();
    EXPECT_EQ(missing.function<void (*)()>("anything"), nullptr);
}

}  // namespace
