/*
 * Turns the scene's draw list into SDL geometry calls, for the window or for a texture whose
 * pixels are written out as PNG. Present and Capture both go through Draw, which readies the
 * textures, moves the vertices to window pixels and submits the batches in list order to whichever
 * target SDL has set.
 */
#include "platform/desktop/Renderer.h"

#include "platform/core/Screen.h"
#include "platform/desktop/Pictures.h"
#include "platform/storage/Files.h"

namespace {

Sdl::Owned<SDL_Renderer> CreateRenderer(SDL_Window* window, bool waitForVerticalSync) {
    // SDL reads this hint while it creates the renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Sdl::Own(SDL_CreateRenderer(window, -1, waitForVerticalSync ? SDL_RENDERER_PRESENTVSYNC : 0),
                    "start drawing");
}

// The images of the origin and the two unit steps fix the affine map: if (0,0) lands on (400,300)
// and (1,0) on (450,300), the first column is (50,0).
Affine WorldToWindow() {
    const Vec2 origin = Screen::WorldToWindow(Vec2(0));
    return {Screen::WorldToWindow({1, 0}) - origin, Screen::WorldToWindow({0, 1}) - origin, origin};
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool waitForVerticalSync)
    : renderer(CreateRenderer(window, waitForVerticalSync)), textures(renderer.get()) {}

Vec2i Renderer::OutputSize() const {
    Vec2i size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::Present() {
    Draw();
    SDL_RenderPresent(renderer.get());
}

void Renderer::Capture(const std::filesystem::path& file) {
    constexpr std::string_view ACTION = "capture the screen";
    Bitmap picture(Screen::WindowSize());
    // Destroying the target hands drawing back to the window.
    const auto target = Sdl::Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                   picture.size.x, picture.size.y),
                                 ACTION);
    Sdl::Check(SDL_SetRenderTarget(renderer.get(), target.get()) == 0, ACTION);
    Draw();
    // Reads the target that is set, so it must run before that is destroyed.
    Sdl::Check(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.bytes.data(),
                                    picture.Pitch()) == 0,
               ACTION);
    Files::Write(file, Pictures::EncodePng(picture));
}

size_t Renderer::Draw() {
    const DrawList& list = scene.Paint();
    textures.Prepare(list, scene.Glyphs());

    const Affine toWindow = WorldToWindow();
    pixels.clear();
    // One entry per vertex, in list order, so that a batch's first indexes both arrays.
    for (const DrawList::Vertex& vertex : list.Vertices()) pixels.push_back(toWindow * vertex.position);

    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) Submit(list, batch);
    return list.Batches().size();
}

void Renderer::Submit(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_BlendMode blend = batch.material.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's.
    if (batch.material.texture) {
        texture = textures.Find(*batch.material.texture);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    }
    const DrawList::Vertex& first = list.Vertices()[batch.first];
    // Positions are packed apart from colours and texture coordinates, hence the two strides.
    // Without indices, SDL takes every three vertices in turn as a triangle.
    SDL_RenderGeometryRaw(renderer.get(), texture, &pixels[batch.first].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first, &first.uv.x,
                          sizeof first, static_cast<int>(batch.count), nullptr, 0, 0);
}
