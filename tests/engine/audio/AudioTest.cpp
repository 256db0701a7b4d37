/*
 * Checks the mixer's parameter and group look-ups, then plays clips through AudioSource components
 * and reads the outcome from AudioBackend::Main(). That backend is shared by the source tests, so
 * the fixture clears it before and after a test. A test looks at two things: the voices sounding
 * now, and the journal of what happened, which Describe flattens into one string. Clips reach
 * their end as the fixture's loop runs frames, sixty to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

using Engine::AudioBackend;
using Engine::AudioClip;
using Engine::AudioEvent;
using Engine::AudioMixer;
using Engine::AudioSource;

// The length is in seconds. The clip is shared and const, so a source and the voices playing it
// can refer to one object.
std::shared_ptr<const AudioClip> Clip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// An entry becomes kind:source:clip, with @group added if the voice was routed, then a space. That
// space also follows the last entry, which is why the expected strings end in one.
std::string Describe(const std::vector<AudioEvent>& journal) {
    std::string out;
    for (const AudioEvent& e : journal) {
        // Indexed by the numeric value of the event's kind, so the names must stay in the order of
        // that enum, and a new kind needs a name here.
        const char* kind[] = {"play", "oneshot", "stop", "end"};
        out += std::string(kind[static_cast<int>(e.kind)]) + ":" + e.source + ":" + e.clip;
        if (!e.group.empty())
            out += "@" + e.group;
        out += " ";
    }
    return out;
}

TEST(AudioMixer, ExposedParametersAndGroupLookUp) {
    AudioMixer mixer("Main", {"Master", "BGM", "SFX"}, {"MasterVolume", "BGMVolume"});
    struct Case {
        const char* parameter;
        float set;
        bool accepted;
        float readBack;  // meaningful when accepted
    };
    const Case cases[] = {
        {"MasterVolume", -6.0f, true, -6.0f},
        {"BGMVolume", -184.2f, true, -184.2f},
        {"SFXVolume", -3.0f, false, 0.0f},  // a group, not an exposed parameter
        {"", 0.0f, false, 0.0f},
    };
    // The result must hold a value to equal 0, so this also shows that the parameter is known
    // before it is first set.
    EXPECT_EQ(mixer.GetFloat("BGMVolume"), 0.0f) << "exposed parameters start at 0 dB";
    for (const Case& c : cases) {
        EXPECT_EQ(mixer.SetFloat(c.parameter, c.set), c.accepted) << c.parameter;
        auto value = mixer.GetFloat(c.parameter);
        // Fatal on a mismatch, because the value is dereferenced below when the parameter was
        // accepted.
        ASSERT_EQ(value.has_value(), c.accepted) << c.parameter;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(*value, c.readBack) << c.parameter;
        }
    }

    struct Match {
        const char* subPath;
        std::vector<std::string> names;
    };
    // Matching is by substring: "s" finds Master but not SFX, whose S is a capital, and the empty
    // string finds all three groups.
    const Match matches[] = {{"BGM", {"BGM"}},
                             {"s", {"Master"}} /* case counts */,
                             {"Voice", {}},
                             {"", {"Master", "BGM", "SFX"}}};
    for (const Match& m : matches) {
        std::vector<std::string> names;
        for (const auto& group : mixer.FindMatchingGroups(m.subPath)) {
            names.push_back(group->name());
            EXPECT_EQ(group->mixerName(), "Main");
        }
        // Comparing vectors checks the order too: groups come back in the order given to the
        // mixer's constructor.
        EXPECT_EQ(names, m.names) << m.subPath;
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Journals are compared whole, so an entry left by an earlier test would break the match.
    void SetUp() override { AudioBackend::Main().Clear(); }
    void TearDown() override { AudioBackend::Main().Clear(); }

    // The object's name is what voices and journal entries report as their source. The test gets a
    // plain pointer and does not delete it.
    AudioSource* MakeSource(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }

    // Built before SetUp and destroyed after TearDown, so it is there for the whole life of a test
    // body.
    Engine::Loop loop;
};

TEST_F(AudioSourceTest, MainClipPlaysLoopsRestartsAndStops) {
    AudioMixer mixer("Main", {"BGM"}, {});
    AudioSource* music = MakeSource("BGM");
    // front() needs a match, which the mixer's one group, BGM, provides.
    music->outputAudioMixerGroup = mixer.FindMatchingGroups("BGM").front();

    music->Play();
    EXPECT_FALSE(music->IsPlaying()) << "no clip, nothing plays";

    music->clip = Clip("Theme", 0.5f);
    music->loop = true;
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    loop.RunHeadless(60);  // a second: twice the clip's length
    EXPECT_TRUE(music->IsPlaying()) << "a looping clip goes on";
    // Coming round again reuses the one voice. The check is fatal because the lines below index
    // into the list.
    ASSERT_EQ(AudioBackend::Main().Voices().size(), 1u);
    EXPECT_TRUE(AudioBackend::Main().Voices()[0].loop);

    music->Play();  // the same clip again starts over
    EXPECT_FLOAT_EQ(AudioBackend::Main().Voices()[0].position, 0.0f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(AudioBackend::Main().Voices().empty());
    // The restart shows as a stop followed by a second play. Play without a clip left no entry,
    // and neither did the loop's wrap-around.
    EXPECT_EQ(Describe(AudioBackend::Main().Journal()),
              "play:BGM:Theme@BGM stop:BGM:Theme@BGM play:BGM:Theme@BGM stop:BGM:Theme@BGM ");
}

TEST_F(AudioSourceTest, OneShotsOverlapEndOnTheirOwnAndIgnoreTheTimeScale) {
    AudioSource* effects = MakeSource("SFX");
    effects->volume = 0.5f;
    Engine::Time::SetTimeScale(0.0f);  // a paused game still hears its effects end
    effects->PlayOneShot(Clip("Hit", 0.25f));
    // The second argument scales the source's volume: 0.5 * 0.5 gives the 0.25 expected below.
    effects->PlayOneShot(Clip("Boom", 0.75f), 0.5f);
    // A null clip is ignored: two voices are counted below, and the journal has no third one-shot.
    effects->PlayOneShot(nullptr);
    EXPECT_FALSE(effects->IsPlaying()) << "one-shots are not the main clip";

    auto voices = AudioBackend::Main().Voices();
    ASSERT_EQ(voices.size(), 2u) << "both effects sound at once";
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_TRUE(voices[0].group.empty()) << "no group: unrouted";

    // Hit, at 0.25 s, is over by now, while Boom still has 0.25 s of its 0.75 s to go.
    loop.RunHeadless(30);  // half a second
    voices = AudioBackend::Main().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name, "Boom");
    loop.RunHeadless(30);
    EXPECT_TRUE(AudioBackend::Main().Voices().empty());
    // Running out is journalled as end, not stop, and unrouted voices carry no @group.
    EXPECT_EQ(Describe(AudioBackend::Main().Journal()),
              "oneshot:SFX:Hit oneshot:SFX:Boom end:SFX:Hit end:SFX:Boom ");
    // The scale is set through a static function, so it is put back to normal speed for whatever
    // runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ASourceGoneOrDisabledFallsSilent) {
    AudioSource* a = MakeSource("A");
    a->clip = Clip("Theme", 2.0f);
    a->Play();
    a->PlayOneShot(Clip("Hit", 2.0f));
    AudioSource* b = MakeSource("B");
    b->clip = Clip("Other", 2.0f);
    b->Play();
    // Two voices from A, its main clip and a one-shot, and one from B. All last 2 s, so the short
    // run below cannot end them by itself.
    ASSERT_EQ(AudioBackend::Main().Voices().size(), 3u);

    // Takes effect at once for both of A's voices, with no frame in between.
    a->gameObject()->SetActive(false);
    auto voices = AudioBackend::Main().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].source, "B");

    Engine::GameObject::Destroy(b->gameObject());
    // The destroyed object is gone after a frame has run, so B's voice is checked after this tick.
    loop.Tick();
    EXPECT_TRUE(AudioBackend::Main().Voices().empty());
}

}  // namespace
