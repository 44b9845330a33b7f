#!/usr/bin/perl
# Moves the ends of an mp3 that lame encoded: adds to the encoder delay and the
# padding of its LAME tag (and mends the tag's checksum), so that a gapless
# decoder drops that many more samples at the start and at the end.
#   lametag.pl FILE ADD_DELAY ADD_PADDING
# A loop is encoded with a little of its own end before it and of its start
# after it, then told to drop them: the decoded loop has its exact length and
# the codec never sees the silence that would smear both sides of the seam.
use strict;
use warnings;

my ($file, $add_delay, $add_padding) = @ARGV;
die "usage: lametag.pl FILE ADD_DELAY ADD_PADDING\n" unless defined $add_padding;
open my $fh, '+<:raw', $file or die "$file: $!\n";
my $data = do { local $/; <$fh> };

# The Info (constant bit rate) or Xing tag sits in the first frame's data; lame
# writes every optional field, so its own tag follows 120 bytes later.
my $info = index($data, "Info");
$info = index($data, "Xing") if $info < 0 || $info > 64;
die "$file: no Info tag\n" if $info < 0 || $info > 64;
my $lame = $info + 120;
die "$file: no LAME tag\n" unless substr($data, $lame, 4) eq "LAME";

sub crc16 { # CRC-16 (0x8005, reflected), as the LAME tag keeps it
    my $crc = 0;
    for my $byte (unpack "C*", $_[0]) {
        $crc ^= $byte;
        $crc = ($crc & 1) ? (($crc >> 1) ^ 0xA001) : ($crc >> 1) for 1 .. 8;
    }
    return $crc;
}
die "$file: LAME tag checksum does not match\n"
    unless crc16(substr($data, 0, $lame + 34)) == unpack("n", substr($data, $lame + 34, 2));

my ($b0, $b1, $b2) = unpack "C3", substr($data, $lame + 21, 3);
my $delay = ($b0 << 4 | $b1 >> 4) + $add_delay;
my $padding = (($b1 & 15) << 8 | $b2) + $add_padding;
die "$file: delay $delay or padding $padding past 4095\n" if $delay > 4095 || $padding > 4095;
substr($data, $lame + 21, 3) = pack "C3", $delay >> 4, ($delay & 15) << 4 | $padding >> 8, $padding & 255;
substr($data, $lame + 34, 2) = pack "n", crc16(substr($data, 0, $lame + 34));

seek $fh, 0, 0;
print $fh $data;
close $fh or die "$file: $!\n";
