/*
 * Compresses a mono wave into a complete Ogg Vorbis file held in a string. Samples enter the
 * analysis state in chunks, leave it as blocks, become packets, and the stream gathers packets
 * into pages whose bytes are appended to the result. The library needs this order: set-up, three
 * header packets, audio, end mark.
 */
#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace audiogen {
namespace {

// The encoder's state, released in every case.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Each flag is set once its init calls have run, so a refused rate, which throws earlier, leaves
  // nothing uninitialised for the destructor to clear.
  bool analysing = false;
  bool streaming = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Releases in reverse order of set-up: the block before its dsp state, and the info last because
  // the dsp state points to it.
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string encodeOggVorbis(const Wave& wave, float quality) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, wave.rate, std::clamp(quality, -0.1f, 1.0f)) != 0) {
    throw std::runtime_error("the Vorbis encoder refuses rate " + std::to_string(wave.rate));
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "audiogen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.analysing = true;
  // A fixed serial number: the same sound always encodes to the same bytes.
  ogg_stream_init(&e.stream, 0x6d6a);
  e.streaming = true;

  std::string out;
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentPacket);
  ogg_stream_packetin(&e.stream, &codebooks);
  // Flushing forces the headers out at once, so the audio starts on a fresh page, as Vorbis in Ogg
  // requires.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);

  constexpr std::size_t kChunk = 4096;
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    // 10000 samples go in as 4096, 4096 and 1808; the next pass finds 0 and signals the end.
    const std::size_t n = std::min(kChunk, wave.samples.size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(wave.samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) {
          append(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // Ends the loop even when the last page is still waiting in the stream; the flush below writes
    // it.
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);
  return out;
}

}  // namespace audiogen
