// Qt draws text only with an application object: one for all the tests.
#include <QGuiApplication>
#include <gtest/gtest.h>

// Read by the leak checker of a sanitizer build. Qt's PNG writer loses
// its row buffer when libpng gives up on a failed write (the error jumps
// past the delete): the full-disk tests would show Qt's leak, not ours.
// The checker's quick stacks end inside Qt, whose library has no frame
// pointers, so the leak is known by Qt's library rather than by a function.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Gui.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // No display, also when the tests are only listed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
