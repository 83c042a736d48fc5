# Builds the tools and their manual pages.
CC ?= gcc
CFLAGS := -O2 -Wall $(EXTRA_CFLAGS)
PREFIX = /usr/local
SOURCES := $(wildcard src/*.c)
OBJECTS = $(SOURCES:.c=.o) \
          src/version.o
export LANG := C

ifeq ($(origin DEBUG),command line)
  CFLAGS += -g -DDEBUG
else
  CFLAGS += -DNDEBUG
endif

.PHONY: all clean install

all: tool tool.1

tool: $(OBJECTS)
	$(CC) $(CFLAGS) -o $@ $^ $(LDLIBS)

%.o: %.c config.h
	@echo "  CC  $<"
	-$(CC) $(CFLAGS) -c -o $@ $<

define install-file
	install -m 644 $(1) $(DESTDIR)$(PREFIX)/$(2)
endef

install: all
	install -d $(DESTDIR)$(PREFIX)/bin
	$(call install-file,tool.1,share/man/man1)
	for f in $(OBJECTS); do \
	  echo $$f; \
	done

clean:
	rm -f tool $(OBJECTS) # also the objects
