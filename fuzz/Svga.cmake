set(lib quen_uikit)
# A few kilobytes of movie must never take much memory: an input that grows the process past
# this limit is a finding (a file of up to 16 KB inflates to at most 16 MB).
set(fuzz_args -rss_limit_mb=512 -max_len=16384)
