set(lib quen_comm)
# Envelope texts as long as the largest frame carries. A frame of a few kilobytes may inflate to
# 16 MiB of text; decoding it must stay far below this memory limit (the sanitizer's quarantine
# of freed memory included), so an input that makes the reader build a tree for it, or hold many
# inflated texts at once, ends the run as out-of-memory.
set(fuzz_args -max_len=66000 -rss_limit_mb=768)
