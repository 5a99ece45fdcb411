set(lib quen_comm)
# Frames up to the largest length (65533) and then some, so that inputs grow that far.
set(fuzz_args -max_len=66000)
