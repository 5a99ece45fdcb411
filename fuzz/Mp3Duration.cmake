set(lib tessel_engine)
