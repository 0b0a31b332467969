local root = {
	endX = -216.00,
	endY = -151.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -181.12,
			posY = -134.26,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -192.75,
			posY = -139.84,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -204.38,
			posY = -145.42,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -216.00,
			posY = -151.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -216.00,
			posY = -151.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -216.00,
			posY = -151.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root