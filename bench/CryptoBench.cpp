/*
 * Measures MD5 hashing and XXTEA encryption and decryption over the same 64 KiB text and reports
 * bytes per second. The text is built before each timed loop, and the decrypting benchmark makes
 * its ciphertext there too, so only the hash or cipher call is timed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

namespace {

std::string stateFileBytes() {
  std::string s(64 * 1024, '\0');
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

void BM_Md5StateFile(benchmark::State& state) {
  const std::string bytes = stateFileBytes();
  for (auto _ : state) benchmark::DoNotOptimize(mj::md5Hex(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Md5StateFile);

void BM_XxteaEncryptStateFile(benchmark::State& state) {
  const std::string bytes = stateFileBytes();
  for (auto _ : state) benchmark::DoNotOptimize(mj::xxteaEncrypt(bytes, "bench-key"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_XxteaEncryptStateFile);

void BM_XxteaDecryptStateFile(benchmark::State& state) {
  const std::string cipher = mj::xxteaEncrypt(stateFileBytes(), "bench-key");
  for (auto _ : state) benchmark::DoNotOptimize(mj::xxteaDecrypt(cipher, "bench-key"));
  // Counted over the ciphertext, the input of this direction, not over the plain text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(BM_XxteaDecryptStateFile);

}  // namespace
