local root = {
	endX = 76.00,
	endY = -66.00,
	endIdx = 4,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 71.23,
			posY = -38.97,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.82,
			posY = -47.98,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 74.41,
			posY = -56.99,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 76.00,
			posY = -66.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 76.00,
			posY = -66.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 76.00,
			posY = -66.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 76.00,
			posY = -66.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 76.00,
			posY = -66.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root