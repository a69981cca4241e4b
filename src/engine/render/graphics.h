#pragma once

#include "engine/render/image.h"

namespace YarroSDK::Engine {

class Material;
class RenderTexture;
class Texture;

/// Draws frames. Without a display the device is opened only when something is first drawn or read back.
class Graphics {
public:
    /// Empties the scene and frees all that the renderer holds. Call it before `Window::Close`.
    static void Shutdown();

    /// Lets every enabled camera draw, and shows the picture in the window.
    static void DrawFrame();
    /// Draws the frame only if its picture would not be the one on the screen already: if a camera, a
    /// vertex of the interface, a uniform, a texture or a mesh that it draws has changed since. True if it
    /// drew.
    static bool DrawFrameIfChanged();
    /// The window's picture was lost (uncovered, say): the next frame shows it again, drawn or not.
    static void RepaintWindow();
    /// Waits until the device has carried out all that was drawn.
    static void Finish();
    /// The picture that was drawn last, opaque.
    static Image ReadScreen();

    /// Samples to a pixel where a 3D camera draws to the screen. The default is 4, and 1 where a window is
    /// drawn in software.
    static int multisampling();
    static void SetMultisampling(int samples);

    /// Copies a texture over the whole of another, stretched with the source's filter.
    static void Blit(Texture& source, RenderTexture& destination);
    /// Covers the destination with one pass of a material. A source becomes its "_MainTex".
    static void Blit(Texture* source, RenderTexture& destination, Material& material, int pass = 0);

    /// The one material of that shader for blits, kept until shutdown. Throws if there is no such shader.
    static Material& BlitMaterial(std::string_view shaderName);

    /// Draw calls since the program began.
    static std::uint64_t drawCalls();
    /// Triangles handed to the device since the program began, whether or not they turned out to be in view.
    static std::uint64_t triangles();
};

}  // namespace YarroSDK::Engine
