#include "views/framework/ChannelWalk.h"

namespace {

/// Far beyond any zoom that shows something, yet close enough to keep every coordinate finite.
constexpr double zoomLimit = 1e9;

} // namespace

ChannelWalk::ChannelWalk(const Channel& channel, const CanvasMapping& mapping)
    : channel_(channel)
    , width_(mapping.width)
    , leftChunk_(
          bounded(mapping.leftTime / channel.parent->chunkDuration(), -conversionLimit, conversionLimit))
    , chunksPerPixel_(bounded(mapping.zoomX / channel.parent->chunkDuration(), 1 / zoomLimit, zoomLimit))
    , chunksPerColumn_(chunksPerPixel_)
{}

void ChannelWalk::steadyColumns()
{
    constexpr double widthsPerDoubling = 8;
    chunksPerColumn_ =
        std::exp2(std::floor(std::log2(chunksPerPixel_) * widthsPerDoubling) / widthsPerDoubling);
}
