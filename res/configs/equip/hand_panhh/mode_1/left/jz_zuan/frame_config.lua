local root = {
	plistName = "xianxi/jz_zuan_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_left_1_01.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_1_02.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_1_03.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root