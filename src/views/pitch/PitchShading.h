#pragma once

#include "views/framework/ChannelWalk.h"
#include "views/framework/VertexBatch.h"

/// The backdrop of a channel's contour: one colour over the whole stretch of the sound, another under the
/// contour, and on request bars that show each note's mean pitch and how far it strays.
class PitchShading
{
public:
    /// Takes the channel's lock, and makes no OpenGL call.
    PitchShading(Channel& channel, const CanvasMapping& mapping);

    void draw() const;

private:
    void addColumns(Channel& channel, const ChannelWalk& walk);
    void addChunks(const Channel& channel, const ChannelWalk& walk);
    void addBars(int left, int right, const ChunkAnalysis& record, int noteIndex);

    CanvasMapping mapping_;
    std::vector<QPointF> outline_;
    VertexBatch shortTermBars_{GL_QUADS};
    VertexBatch longTermBars_{GL_QUADS};
};
