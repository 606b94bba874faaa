#include "Material.h"

#include "support/WaveFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int loopSeconds = 10;

double vibrato(double time, double width)
{
    return width * std::sin(2 * std::numbers::pi * 5.5 * time);
}

double melodyPitch(double time)
{
    constexpr std::array quarterSeconds = {55, 55, 59, 62, 62, 62, 67, 66, 64, 64, 62, 62, 60, 57,
                                           57, 69, 69, 69, 71, 72, 74, 74, 79, 79, 79, 78, 76, 76,
                                           74, 71, 71, 67, 69, 69, 66, 62, 62, 67, 67, 67};
    return quarterSeconds[static_cast<size_t>(4 * time)] + vibrato(time, 0.2);
}

/// The pitch at which a loop holds a whole number of periods, so that the drone joins up without a click.
double dronePitch(double time)
{
    constexpr double width = 0.1;
    const double sharpening = std::log(std::cyl_bessel_i(0, width * std::numbers::ln2 / 12));
    return 57 + vibrato(time, width) - 12 * sharpening / std::numbers::ln2;
}

Samples loopOf(Material material)
{
    const Voice voice{materialRate, {0.25, 0.15, 0.1, 0.06, 0.05, 0.03, 0.02, 0.01}};
    Samples samples = glide(material == Material::Melody ? melodyPitch : dronePitch, loopSeconds, voice);
    const Samples hiss = noise(0.002, loopSeconds, materialRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += hiss[i];
    return samples;
}

} // namespace

std::string scratchFolder()
{
    static const QTemporaryDir folder;
    return QFile::encodeName(folder.path()).toStdString();
}

std::string materialFile(Material material, int seconds)
{
    std::string path = scratchFolder() + (material == Material::Melody ? "/melody" : "/drone")
                       + std::to_string(seconds) + ".wav";
    const QString name = QFile::decodeName(path.c_str());
    if (!QFile::exists(name)) {
        // A quiet moment at the start shows the analysis where the noise floor lies, as in any real take.
        const QByteArray lead = toBytes(toPcm({noise(0.002, 0.1, materialRate)}));
        const QByteArray loop = toBytes(toPcm({loopOf(material)}));
        writeFile(name,
                  Wave{.rate = materialRate, .data = lead + loop.repeated(seconds / loopSeconds)}.bytes());
    }
    return path;
}
