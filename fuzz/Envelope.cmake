set(lib quen_comm)
# Envelope texts as long as the largest frame carries.
set(fuzz_args -max_len=66000)
