/*
 * Compresses a bitmap to a JPEG in memory with libjpeg. encode() checks the size and owns whatever
 * needs destroying, while compress() drives the library and fills the JpegJob that both share. An
 * error inside libjpeg jumps back into compress(), which returns false and leaves the message in
 * the job.
 */
#include "platform/media/JpegEncoder.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports errors by calling error_exit, which must not return; the
// jump leaves compress(), whose frame holds nothing that needs destroying.
struct JpegJob {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    const BitmapData* bitmap = nullptr;
    int quality = 100;
    // Owned by encode(), because a longjmp runs no destructors in the frames it leaves.
    std::vector<JSAMPLE>* row = nullptr;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

void onError(j_common_ptr info)
{
    auto* job = static_cast<JpegJob*>(info->client_data);
    (*info->err->format_message)(info, job->message);
    std::longjmp(job->jump, 1);
}

// Replaces libjpeg's default, which prints warnings to stderr.
void onMessage(j_common_ptr) {}

// Fills the row with the premultiplied colour, which is the pixel composited on black.
void fillRow(const BitmapData& bitmap, int y, JSAMPLE* row)
{
    // Rows lie width() pixels apart: row 2 of a bitmap 100 wide starts at pixel 200. A pixel
    // 0x80402010 then gives the bytes 0x40, 0x20, 0x10.
    const std::uint32_t* pixel = bitmap.pixels() + std::size_t(y) * std::size_t(bitmap.width());
    for (int x = 0; x < bitmap.width(); ++x, ++pixel) {
        *row++ = JSAMPLE(*pixel >> 16);
        *row++ = JSAMPLE(*pixel >> 8);
        *row++ = JSAMPLE(*pixel);
    }
}

bool compress(JpegJob& job)
{
    // The error manager must be in place before jpeg_create_compress(), which already reports
    // through it.
    job.info.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = onError;
    job.errors.output_message = onMessage;
    job.info.client_data = &job;
    // Returns 0 when set and 1 when onError() jumps here, so this branch is the shared exit for a
    // failure in any call below.
    if (setjmp(job.jump)) {
        jpeg_destroy_compress(&job.info);
        return false;
    }
    jpeg_create_compress(&job.info);
    jpeg_mem_dest(&job.info, &job.output, &job.outputSize);
    job.info.image_width = JDIMENSION(job.bitmap->width());
    job.info.image_height = JDIMENSION(job.bitmap->height());
    job.info.input_components = 3;
    job.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job.info);
    jpeg_set_quality(&job.info, job.quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    // jpeg_write_scanlines() advances next_scanline, which is what ends this loop.
    while (job.info.next_scanline < job.info.image_height) {
        fillRow(*job.bitmap, int(job.info.next_scanline), job.row->data());
        JSAMPROW rows[1] = {job.row->data()};
        jpeg_write_scanlines(&job.info, rows, 1);
    }
    jpeg_finish_compress(&job.info);
    jpeg_destroy_compress(&job.info);
    return true;
}

} // namespace

Result<Bytes> JpegEncoder::encode(const BitmapData& bitmap, int quality)
{
    if (bitmap.width() <= 0 || bitmap.height() <= 0) {
        return Result<Bytes>::failure("cannot encode an empty bitmap as JPEG");
    }
    if (bitmap.width() > JPEG_MAX_DIMENSION || bitmap.height() > JPEG_MAX_DIMENSION) {
        return Result<Bytes>::failure("bitmap too large for JPEG");
    }
    std::vector<JSAMPLE> row(std::size_t(bitmap.width()) * 3);
    JpegJob job;
    job.bitmap = &bitmap;
    // A quality of 0 becomes 1 and 250 becomes 100, so an odd value is not an error.
    job.quality = std::clamp(quality, 1, 100);
    job.row = &row;
    bool ok = compress(job);
    Bytes file;
    if (ok) {
        file.assign(job.output, job.output + job.outputSize);
    }
    // The destination buffer is libjpeg's, from malloc.
    std::free(job.output);
    if (!ok) {
        return Result<Bytes>::failure(std::string("cannot encode JPEG: ") + job.message);
    }
    return Result<Bytes>::success(std::move(file));
}

} // namespace platform
