#!/usr/bin/perl
# hold-package-lock.pl SECONDS FILE...
# Locks each FILE the way apt and dpkg lock theirs (fcntl record locks;
# flock(1) takes another kind of lock, which apt does not see), prints
# "held", holds them SECONDS and prints "released". struct flock as on
# 64-bit Linux: two shorts, the padding, two 64-bit offsets, the pid.
use strict;
use warnings;
use Fcntl;

my $seconds = shift;
my @held;
for my $file (@ARGV) {
    sysopen(my $fh, $file, O_RDWR | O_CREAT, 0640) or die "cannot open $file: $!\n";
    my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
    fcntl($fh, F_SETLK, $lock) or die "cannot lock $file: $!\n";
    push @held, $fh;
}
$| = 1;
print "held\n";
sleep $seconds;
print "released\n";
