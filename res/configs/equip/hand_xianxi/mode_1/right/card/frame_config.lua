local root = {
	endX = -214.00,
	endY = -131.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -172.00,
			posY = -110.84,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -186.00,
			posY = -117.56,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -200.00,
			posY = -124.28,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -214.00,
			posY = -131.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -214.00,
			posY = -131.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -214.00,
			posY = -131.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root