local root = {
	plistName = "xianxi/jz_zuan_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_top_1_01.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_1_02.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_1_03.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root