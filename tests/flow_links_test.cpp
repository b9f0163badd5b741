// The menu's link buttons ask the platform for the maker's links, and the
// front end opens only plain web addresses that no shell would act on.
#include <gtest/gtest.h>

#include <vector>

#include "app/session.h"
#include "app/settings.h"
#include "test_support.h"

namespace {

// A touch on each link button, released over it, asks for its own link once;
// a touch elsewhere asks for none.
TEST(FlowLinks, EachButtonAsksForItsOwnLink) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roommeno"));
    rt::World& world = session.world();
    const struct {
        const char* object;
        rt::WebLink link;
    } buttons[] = {{"teleo", rt::WebLink::messaging}, {"instao", rt::WebLink::photos}, {"webo", rt::WebLink::weblog}};
    for (const auto& b : buttons) {
        const rt::Instance* button = world.first(b.object);
        ASSERT_NE(button, nullptr) << b.object;
        const rt::Box box = rt::collision_box(*button);
        world.set_touch(0, true, (box.left + box.right) / 2 - world.view().x,
                        (box.top + box.bottom) / 2 - world.view().y);
        world.step();
        EXPECT_TRUE(world.outbox().take().links.empty()) << b.object << ": only a release opens a link";
        world.set_touch(0, false, 0, 0);
        world.step();
        EXPECT_EQ(world.outbox().take().links, std::vector<rt::WebLink>{b.link}) << b.object;
    }
    world.set_touch(0, true, 20, 20);
    world.step();
    world.set_touch(0, false, 0, 0);
    world.step();
    EXPECT_TRUE(world.outbox().take().links.empty());
    EXPECT_EQ(world.room().name, "roommeno");
}

// The gate that every link passes before the system's opener sees it.
TEST(FlowLinks, OnlyPlainWebAddressesAreOpened) {
    const struct {
        const char* address;
        bool opened;
        const char* why;
    } cases[] = {
        {"https://channel.example/duskblade", true, "https"},
        {"http://log.example/", true, "http"},
        {"https://photos.example/u/dusk?tab=all", true, "a query"},
        {"javascript:alert(1)", false, "script"},
        {"file:///etc/passwd", false, "a local file"},
        {"ftp://files.example/", false, "another scheme"},
        {"https://", false, "no host"},
        {"https://a.example/$(rm -rf ~)", false, "a command substitution"},
        {"https://a.example/x;reboot", false, "a command separator"},
        {"https://a.example/x|sh", false, "a pipe"},
        {"https://a.example/x&&id", false, "an and-list"},
        {"https://a.example/`id`", false, "backquotes"},
        {"https://a.example/x y", false, "a blank"},
        {"https://a.example/x\x01", false, "a control character"},
        {"https://a@b.example/", false, "a user name"},
        {"https://a:secret@b.example/", false, "a user name and password"},
        {"https://b.example/mail@me", true, "an at sign in the path"},
        {"http://localhost/", false, "localhost"},
        {"http://app.localhost:8000/", false, "a name under localhost"},
        {"http://127.0.0.1:8080/", false, "a loopback address"},
        {"http://127.1/", false, "a short loopback address"},
        {"http://2130706433/", false, "a loopback address as one number"},
        {"http://0x7f.1/", false, "a loopback address in hexadecimal"},
        {"http://0.0.0.0/", false, "the unspecified address"},
        {"http://[::1]/", false, "the IPv6 loopback"},
        {"http://[::ffff:127.0.0.1]/", false, "a mapped loopback"},
        {"http://[", false, "an unclosed bracket"},
        {"http://[/x", false, "an unclosed bracket before the path"},
        {"http://:80/", false, "a port without a host"},
        {"http://93.184.216.34/", true, "a public address"},
        {"https://8.example/", true, "a name that ends in a letter"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::safe_web_address(c.address), c.opened) << c.why;
}

}  // namespace
