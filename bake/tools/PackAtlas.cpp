// pack_atlas [--half] PREFIX PICTURE...
// Packs PNG files into the pages PREFIX_0.png, PREFIX_1.png, ... and prints "page x y width height" for each.
// With --half, each page also gets a copy of half the size, PREFIX_0.half.png, which small windows load instead.

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLargestPage = 2048;
constexpr int kSmallestPage = 64;
/// Pixels around each sprite that repeat its edge, so that filtering and the first mipmaps never see a neighbour.
constexpr int kPadding = 4;
constexpr int kChannels = 4;

struct Pixel {
    unsigned char r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    Pixel& At(int x, int y) { return pixels[y * width + x]; }

    int width, height;
    std::vector<Pixel> pixels;
};

Image Load(const std::string& path) {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, nullptr, kChannels);
    if (!data) throw std::runtime_error("cannot read " + path);
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), data, image.pixels.size() * sizeof(Pixel));
    stbi_image_free(data);
    if (std::max(width, height) + 2 * kPadding > kLargestPage) {
        throw std::runtime_error(path + " is larger than a page; lower its data-scale");
    }
    return image;
}

/// Gives each clear pixel the colour of the nearest visible one. With straight alpha, edges would darken otherwise.
void Bleed(Image& image) {
    std::vector<bool> coloured(image.pixels.size());
    std::vector<int> queue;
    for (int index = 0; index < std::ssize(image.pixels); ++index) {
        coloured[index] = image.pixels[index].a > 0;
        if (coloured[index]) queue.push_back(index);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % image.width, y = queue[next] / image.width;
        const Pixel from = image.At(x, y);
        for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int index = toY * image.width + toX;
            if (toX < 0 || toY < 0 || toX >= image.width || toY >= image.height || coloured[index]) continue;
            coloured[index] = true;
            image.pixels[index] = {from.r, from.g, from.b, 0};
            queue.push_back(index);
        }
    }
}

/// Empty rows and columns would cost the game memory, so a page ends soon after its last sprite.
Image PageFor(const std::vector<stbrp_rect>& cells) {
    int right = 1, bottom = 1;
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        right = std::max(right, cell.x + cell.w);
        bottom = std::max(bottom, cell.y + cell.h);
    }
    const auto roundUp = [](int length) { return (length + kSmallestPage - 1) / kSmallestPage * kSmallestPage; };
    return {roundUp(right), roundUp(bottom)};
}

/// Each pixel is the mean of four, whose colours count by their opacity.
Image Halved(Image& page) {
    Image half(page.width / 2, page.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel from = page.At(2 * x + corner % 2, 2 * y + corner / 2);
                r += from.r * from.a, g += from.g * from.a, b += from.b * from.a, a += from.a;
            }
            const auto mean = [](int sum, int count) {
                return static_cast<unsigned char>((sum + count / 2) / std::max(count, 1));
            };
            half.At(x, y) = {mean(r, a), mean(g, a), mean(b, a), mean(a, 4)};
        }
    }
    return half;
}

/// Places the cells on the smallest page that holds them all, or as many as fit on the largest.
Image Arrange(std::vector<stbrp_rect>& cells) {
    std::vector<stbrp_node> nodes(kLargestPage);
    for (int width = kSmallestPage, height = kSmallestPage;; (height < width ? height : width) *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), kLargestPage);
        if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) || height == kLargestPage) {
            return PageFor(cells);
        }
    }
}

void Paste(Image& sprite, const stbrp_rect& cell, Image& page) {
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            page.At(cell.x + x, cell.y + y) = sprite.At(std::clamp(x - kPadding, 0, sprite.width - 1),
                                                        std::clamp(y - kPadding, 0, sprite.height - 1));
        }
    }
}

void Save(const Image& page, const std::string& path) {
    if (!stbi_write_png(path.c_str(), page.width, page.height, kChannels, page.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Pack(const std::string& prefix, const std::vector<std::string>& paths, bool withHalf) {
    std::vector<Image> sprites;
    std::vector<stbrp_rect> waiting;
    for (const std::string& path : paths) {
        Image& sprite = sprites.emplace_back(Load(path));
        Bleed(sprite);
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = sprite.width + 2 * kPadding,
                           .h = sprite.height + 2 * kPadding});
    }

    std::vector<std::vector<int>> places(sprites.size());
    for (int number = 0; !waiting.empty(); ++number) {
        Image page = Arrange(waiting);
        for (const stbrp_rect& cell : waiting) {
            if (!cell.was_packed) continue;
            Image& sprite = sprites[cell.id];
            Paste(sprite, cell, page);
            places[cell.id] = {number, cell.x + kPadding, cell.y + kPadding, sprite.width, sprite.height};
        }
        const std::string stem = prefix + "_" + std::to_string(number);
        Save(page, stem + ".png");
        if (withHalf) Save(Halved(page), stem + ".half.png");
        std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    }

    for (const std::vector<int>& place : places) {
        for (const int value : place) std::cout << value << ' ';
        std::cout << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const bool withHalf = argc > 1 && std::strcmp(argv[1], "--half") == 0;
        const int first = withHalf ? 2 : 1;
        if (argc < first + 2) throw std::runtime_error("usage: pack_atlas [--half] PREFIX PICTURE...");
        Pack(argv[first], {argv + first + 1, argv + argc}, withHalf);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
