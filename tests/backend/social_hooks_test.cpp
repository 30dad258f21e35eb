/*
 * Follows the calls to the social library through launch, pause and resume. A link that arrives
 * during a pause is logged at once, reported at the next resume and not reported again.
 */
#include "engine/log.h"
#include "support/journey.h"

#include <QScopeGuard>

using SocialHooks = Journey;

TEST_F(SocialHooks, ReportTheLaunchEachResumeAndADeepLinkOnce) {
    launch();
    QStringList& calls = phone().social().calls;
    EXPECT_EQ(std::exchange(calls, {}), (QStringList{"Init", "ActivateApp", "FBAppLaunch 1"}));

    QStringList log;
    Log::redirect([&](const QString& line) { log.append(line); });
    // Declared after the list, the guard runs before the list is destroyed, so no line can be
    // written into a dead object.
    const auto restore = qScopeGuard([] { Log::redirect({}); });
    run("pause");
    run("link marlox://race");
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_THAT(log, testing::AllOf(testing::Contains("Received dynamic link marlox://race"),
                                    testing::Contains(HasText("[Dynamic link URL marlox://race]")),
                                    testing::Contains(HasText("[Dynamic link marlox://race]"))));

    run("resume");
    EXPECT_EQ(std::exchange(calls, {}),
              (QStringList{"ActivateApp", "FBAppDeepLink___marlox://race 1", "FBAppOpenOnSleep 1"}));
    run("pause");
    run("resume");
    EXPECT_EQ(calls, (QStringList{"ActivateApp", "FBAppOpenOnSleep 1"}));
}
