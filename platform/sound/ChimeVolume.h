#pragma once

namespace velmora {

// The chime's volume as the user sets it, 0 to 100 percent, as the gain the
// sound server applies: 100 % is the sound as it is (0 dB), 0 % is silence.
//
// Between the two the percentage follows a cubic curve, the one PulseAudio's own
// volume sliders use: the amplitude is (percent / 100)³, so the gain is
// 60·log10(percent / 100) dB. Equal steps of the slider then sound like roughly
// equal steps of loudness: 50 % is -18 dB (an eighth of the amplitude),
// 25 % is -36 dB, 10 % is -60 dB.
//
// Values below 0 count as 0, above 100 as 100.
int ClampVolumePercent(int percent);

// The gain in decibels; minus infinity at 0 %.
double VolumeDecibels(int percent);

// Whether nothing would be heard: the chime is then not played at all.
bool VolumeSilent(int percent);

}  // namespace velmora
