local root = {
	endX = -247.00,
	endY = -109.00,
	endIdx = 8,
	fallingIdx = 3,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -195.38,
			posY = -84.22,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -202.75,
			posY = -87.76,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -210.12,
			posY = -91.30,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -217.50,
			posY = -94.84,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -224.88,
			posY = -98.38,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -232.25,
			posY = -101.92,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -239.62,
			posY = -105.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -247.00,
			posY = -109.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -247.00,
			posY = -109.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -247.00,
			posY = -109.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root