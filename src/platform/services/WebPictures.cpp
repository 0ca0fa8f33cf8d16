/*
 * Keeps one entry for each address in each game. The first ask for an address sends the request,
 * the reply's bytes are unpacked on the thread aside, and the sprite is made back on the main
 * thread. Asks that come in between only join the entry's waiting list. Failures end in `Arrive`
 * just as successes do, with an empty sprite.
 */
#include "platform/services/WebPictures.h"

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/Texture.h"
#include "platform/json/Json.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace {

struct Entry {
    // Also true after a failure, so a refused address is not requested again in the same game.
    bool arrived = false;
    Sprite picture;
    std::vector<std::function<void(const Sprite&)>> waiting;
};

PerGame<std::map<std::string, Entry>> entries;

/// What is handed to the thread aside and back.
struct Unpacking {
    std::string bytes;
    Vec2i within;
    std::optional<Bitmap> pixels;
    std::string fault;
};

void Arrive(const std::string& address, const Sprite& picture) {
    Entry& entry = (*entries)[address];
    entry.arrived = true;
    entry.picture = picture;
    // The entry is complete before the callbacks run, so one that asks for the same address again
    // is answered at once and does not join the list.
    for (const auto& done : std::exchange(entry.waiting, {})) done(picture);
}

void Refuse(const std::string& address, std::string_view fault) {
    Log::Notice(fmt::format("The picture at {} is not shown: {}", Json::Head(address), fault));
    Arrive(address, {});
}

void Unpack(const std::string& address, std::string bytes, Vec2i within) {
    // Shared by the job, which fills it, and the report, which reads it only after the job is
    // done.
    const auto work = std::make_shared<Unpacking>(Unpacking{.bytes = std::move(bytes), .within = within});
    const auto unpack = [work] {
        try {
            work->pixels = PictureCodec::Installed().decode(work->bytes, work->within);
        } catch (const std::runtime_error& fault) {
            work->fault = fault.what();
        }
        // Frees the packed bytes now rather than when the report has run.
        work->bytes = {};
    };
    App::GetServices().RunAside(unpack, [address, work] {
        if (!work->pixels) return Refuse(address, work->fault);
        Arrive(address, Sprite::FromPixels(std::move(*work->pixels)));
    });
}

} // namespace

void WebPictures::Fetch(const std::string& address, Vec2i within, std::function<void(const Sprite&)> done) {
    const auto [entry, isNew] = entries->try_emplace(address);
    if (entry->second.arrived) return done(entry->second.picture);
    // Must come before the refusal below, which reaches this caller through the waiting list.
    entry->second.waiting.push_back(std::move(done));
    if (!isNew) return;
    if (!PictureCodec::Installed().decode) return Refuse(address, "this program cannot unpack pictures");
    App::GetServices().http->Get(address, [address, within](const HttpReply& reply) {
        if (!reply.Succeeded()) return Refuse(address, reply.error);
        Unpack(address, reply.body, within);
    });
}
