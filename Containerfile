# triada-server in a container: built on Debian, run on Debian slim as a user without rights.
#
#     podman build -f Containerfile -t triada-server .
#     podman run --rm -p 5055:5055/udp -p 8080:8080 triada-server
#
# The build needs only the room server and its libraries, not the game's SDL or Box2D.
FROM debian:bookworm AS build
RUN apt-get update -qq \
 && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      build-essential cmake pkg-config libenet-dev libflatbuffers-dev flatbuffers-compiler \
      libhiredis-dev libcpp-httplib-dev nlohmann-json3-dev \
 && rm -rf /var/lib/apt/lists/*
WORKDIR /src
COPY server/ server/
COPY src/platform/net/protocol/ src/platform/net/protocol/
# The arena's catalog and the heroes' blow tables the server's rules come from.
COPY assets/net.json assets/net.json
COPY src/arena/ArenaBlows.h src/arena/ArtArenaRaises.h src/arena/
COPY src/heroes/common/BlowTables.h src/heroes/common/
COPY src/heroes/art/ArtUpgrade.h src/heroes/art/ArtShopBoosts.h src/heroes/art/
RUN cmake -S server/deploy -B /build -DCMAKE_BUILD_TYPE=Release \
 && cmake --build /build -j"$(nproc)" --target triada-server

FROM debian:bookworm-slim
RUN apt-get update -qq \
 && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      libenet7 libhiredis0.14 libcpp-httplib0.11 \
 && rm -rf /var/lib/apt/lists/* \
 && useradd --system --uid 10001 --no-create-home --shell /usr/sbin/nologin triada
COPY --from=build /build/server/triada-server /usr/local/bin/triada-server
USER 10001
EXPOSE 5055/udp 8080/tcp
# The fleet manager passes --directory, --advertise and --agones-sdk-port; SIGTERM stops cleanly.
ENTRYPOINT ["/usr/local/bin/triada-server", "--port", "5055", "--http-port", "8080"]
