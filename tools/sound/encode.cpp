// Ogg Vorbis and WAV writers, and an Ogg reader for the review command.
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "score.h"
#include "spectrum.h"

namespace snd {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// The deleter travels with the pointer, so the file is closed on each way out of the caller, a
// thrown error included.
File openOut(const std::string& path) {
  File f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) throw RecipeError("cannot write " + path);
  return f;
}

void writePage(FILE* f, const ogg_page& pg) {
  std::fwrite(pg.header, 1, static_cast<size_t>(pg.header_len), f);
  std::fwrite(pg.body, 1, static_cast<size_t>(pg.body_len), f);
}

}  // namespace

Encoding encodingOf(const Score& score, const std::vector<float>& stereo) {
  Encoding e;
  e.quality = score.quality;
  // Only records the rate: writeOgg does not resample, so its caller has to pass samples already
  // at this rate.
  e.rate = score.rate;
  // A sound placed in the middle has the same samples on both sides: one channel holds it all.
  e.channels = sideBelowMidDb(stereo) >= 120 ? 1 : 2;
  return e;
}

// The samples are interleaved left and right even when enc.channels is 1; the folding to one
// channel happens here.
void writeOgg(const std::string& path, const std::vector<float>& st, const std::string& title, const Encoding& enc) {
  File f = openOut(path);
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, enc.channels, enc.rate, static_cast<float>(enc.quality)) != 0)
    throw RecipeError("vorbis encoder refused the settings");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // a fixed stream serial keeps the bytes identical from build to build
  uint32_t serial = 0x42524b4d;
  // Mixing in the title gives sounds in one build differing serials; the unsigned arithmetic wraps
  // without harm.
  for (char c : title) serial = serial * 31 + static_cast<unsigned char>(c);
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));
  ogg_packet hdr, hdrComm, hdrCode;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
  // A Vorbis stream opens with these three packets in this order. The flush below then pushes out
  // even a part-filled page, so audio starts on a fresh one, as the Ogg mapping requires.
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComm);
  ogg_stream_packetin(&os, &hdrCode);
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) writePage(f.get(), og);

  const size_t frames = st.size() / 2;
  const size_t chunk = 4096;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    if (pos < frames) {
      size_t n = std::min(chunk, frames - pos);
      // The library owns this buffer and keeps one array per channel, so the interleaved input is
      // split while copying.
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        const float l = st[2 * (pos + i)], r = st[2 * (pos + i) + 1];
        if (enc.channels == 1) {
          buf[0][i] = 0.5f * (l + r);
        } else {
          buf[0][i] = l;
          buf[1][i] = r;
        }
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else {
      // Zero samples tell the encoder that input has ended. It then marks its last packet, whose
      // page sets eos, the outer loop's only way out.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      // No packet is taken here because the bitrate manager hands packets out in the flush loop
      // below.
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          writePage(f.get(), og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // The block and the encoder state rest on vi, so vi is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
}

void writeWav(const std::string& path, const std::vector<float>& st) {
  File f = openOut(path);
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f.get()); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f.get()); };
  uint32_t data = static_cast<uint32_t>(st.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  // Counts all bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header, plus the samples.
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  u32(16);
  u16(1);
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, f.get());
  u32(data);
  for (float v : st) {
    // Clamping comes first because a value beyond 16 bits would not survive the cast: 1.2 becomes
    // 1.0 and is stored as 32767.
    auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(s));
  }
}

// The result is interleaved stereo whatever the file holds: a mono file's channel is written to
// both sides, while d.channels keeps the coded count.
Decoded readOgg(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) throw RecipeError("cannot decode " + path);
  vorbis_info* vi = ov_info(&vf, -1);
  int ch = vi->channels;
  Decoded d;
  d.rate = static_cast<int>(vi->rate);
  d.channels = ch;
  std::vector<float>& out = d.stereo;
  for (;;) {
    float** pcm;
    int bs;
    long n = ov_read_float(&vf, &pcm, 4096, &bs);
    if (n <= 0) break;
    for (long i = 0; i < n; ++i) {
      out.push_back(pcm[0][i]);
      out.push_back(pcm[ch > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&vf);
  return d;
}

}  // namespace snd
