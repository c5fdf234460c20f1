// One job per sound effect and per piece of menu music.
#include "Job.h"
#include "sounds/MenuMusic.h"
#include "sounds/SoundEffects.h"
#include "synth/VorbisWriter.h"

namespace assetgen {

std::vector<Job> soundJobs() {
  std::vector<Job> jobs;
  for (const auto& track : sounds::menuMusic()) {
    jobs.push_back({track.path, [track](const Output& out) { out.writeBytes(track.path, audio::encodeVorbis(track.render())); }});
  }
  for (const auto& effect : sounds::soundEffects()) {
    jobs.push_back({effect.path, [effect](const Output& out) {
                      out.writeBytes(effect.path, audio::encodeVorbis(effect.render(effect.variant)));
                    }});
  }
  return jobs;
}

}  // namespace assetgen
